#pragma once

#include <QFont>
#include <QLineEdit>

#include <optional>

// A box for a figure: it shows its whole text from the first character. Where the text does not
// fit at the box's own font, it is drawn in a smaller size of the same family until it does; it
// is never cut off or scrolled, so a minus sign is never out of sight.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    // A figure reads left to right in every language: "-5", not "5-".
    explicit TEdit(QWidget *parent = nullptr) : QLineEdit(parent)
    {
        setLayoutDirection(Qt::LeftToRight);
    }

    // Replaces the text only when it differs, so an unchanged figure is not repainted.
    void SetText(const QString &text);

    // The width the text may take without scrolling, in pixels.
    int TextRoom() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Fit();

    std::optional<QFont> own_; // the box's own font, from its form description
    bool fitting_ = false;
};
