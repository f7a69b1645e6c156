#pragma once
#include <QProxyStyle>

class QLineEdit;

// The password fields mask each character with "*". The style's own mask, a
// bullet, is not in Tahoma and would make a field load a second face.
class AsteriskMask : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override;
};

// Gives the field the mask; the style goes with the field.
void applyAsteriskMask(QLineEdit *field);
