#include "wire/link/RepeatedNotices.h"

#include <QRegularExpression>

namespace {

// Notices alike differ in their numbers only: the line of a file, an error code.
QString kindOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return QString(text).replace(number, QStringLiteral("#"));
}

} // namespace

std::optional<QString> RepeatedNotices::pass(const QString &text, qint64 nowMs, int moreAlike)
{
    const QString kind = kindOf(text);
    if (runLength == 0 || kind != runKind || nowMs - lastMs > QuietEndsRunMs) {
        runKind = kind;
        runLength = 0;
        folded = false;
    }
    lastMs = nowMs;
    ++runLength;
    if (folded)
        return std::nullopt;
    if (runLength <= ShownInARun || moreAlike == 0)
        return text;
    folded = true;
    if (moreAlike == UnknownCount)
        return text + QStringLiteral("\r\n\r\nMore messages like this one are not shown.");
    return text +
           QStringLiteral("\r\n\r\nThere are %1 more messages like this one; they are not shown.").arg(moreAlike);
}
