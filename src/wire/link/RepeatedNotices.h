#pragma once
#include <QString>
#include <optional>

// Plain notices (boxes with only OK) that come again and again: a robot
// repeating a message, a file full of bad lines. Of a run of notices alike
// (the same text, its numbers aside), the first ShownInARun are shown, the
// next one also says that the rest are not (how many, when the caller
// knows), and the rest of the run is not shown. A run ends with a notice of
// another kind, a box that asks something, or a pause: a notice that comes
// more than QuietEndsRunMs after the last one was asked for or closed (an
// operator trying again) starts a new run.
class RepeatedNotices {
public:
    static constexpr int ShownInARun = 3;
    static constexpr qint64 QuietEndsRunMs = 500;
    static constexpr int UnknownCount = -1;

    // The text to show for this notice, or nothing. moreAlike: how many more
    // like it the caller has in hand to show right after this one, when it
    // knows.
    std::optional<QString> pass(const QString &text, qint64 nowMs, int moreAlike = UnknownCount);
    // The box of a notice that was shown has closed.
    void closed(qint64 nowMs) { lastMs = nowMs; }
    // A box whose answer matters was shown: never held back, it ends the run.
    void questionShown() { runLength = 0; }

private:
    QString runKind;
    int runLength = 0;
    bool folded = false; // the run's last shown notice said the rest are not shown
    qint64 lastMs = 0;
};
