#pragma once

#include <QComboBox>

// A combo box whose current text, when it is too long for the box, is shown with its end elided
// ("…") rather than cut off without a mark; hovering the box shows the whole text as its tool
// tip. Its items, its list and its current text stay as they are.
class ElidingComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};
