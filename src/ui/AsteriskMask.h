#pragma once
#include <QProxyStyle>

class QLineEdit;

// A password field's style that masks each character with "*", as the
// controller's forms are designed. The style's own mask, a bullet, is not in
// Tahoma and would make the field load a second face.
class AsteriskMask : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override;
};

// Makes field a password field masked with "*"; the field keeps its mask.
void maskWithAsterisks(QLineEdit *field);
