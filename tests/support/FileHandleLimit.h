#pragma once
#include <sys/resource.h>

// No file can be opened while it is in force, as when the process has used
// up its file handles; those already open keep working.
class FileHandleLimit {
public:
    FileHandleLimit()
    {
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~FileHandleLimit() { setrlimit(RLIMIT_NOFILE, &saved); }
    FileHandleLimit(const FileHandleLimit &) = delete;
    FileHandleLimit &operator=(const FileHandleLimit &) = delete;

private:
    rlimit saved{};
};
