#include "FormFixture.h"

FormFixture::FormFixture(bool realPaths)
    : parts(std::make_unique<WindowParts>(fake.platform())), form(parts->window())
{
    if (realPaths)
        return;
    paths = std::make_unique<RecordingPaths>(parts->link);
    cloud = paths->cloud;
    socket = paths->socket;
    webRtc = paths->webRtc;
}

QStringList FormFixture::sent() const
{
    return paths ? paths->sent() : QStringList();
}
