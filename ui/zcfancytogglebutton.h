#ifndef ZCFANCYTOGGLEBUTTON_H
#define ZCFANCYTOGGLEBUTTON_H

#include <QPushButton>

// A checkable panel button over border images: a number in a left strip and a
// text beside it, both white when checked, the text black otherwise.
class ZcFancyToggleButton : public QPushButton
{
public:
    ZcFancyToggleButton(int number, const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_numberText;
    QString m_text;
};

#endif
