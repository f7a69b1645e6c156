#include "ui/AsteriskMask.h"

#include <QLineEdit>

int AsteriskMask::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returned) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return u'*';
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void applyAsteriskMask(QLineEdit *field)
{
    auto *mask = new AsteriskMask;
    mask->setParent(field); // the field does not own its style: it goes with the field
    field->setStyle(mask);
}
