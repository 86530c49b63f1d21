#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

// A whole-number spin box with bounds. Typing takes digits (of every script, shown as 0 to 9), "+"
// and "-" (anything else beeps, as does a character that would make a number past the bounds);
// pasted text passes. Reading gives the typed number unlimited, or
// the lower bound for text that is no whole number; writing limits to the bounds. Leaving the box
// for another control writes an out-of-range number back limited. Enter and Esc do nothing.
class TRxSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    // What a screen reader reads a spin box's value and range from (Qt's names for them).
    Q_PROPERTY(qlonglong value READ AccessibleValue WRITE SetAccessibleValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)

public:
    explicit TRxSpinEdit(QWidget *parent = nullptr);

    int MinValue() const { return min_; }
    void SetMinValue(int value) { min_ = value; }
    int MaxValue() const { return max_; }
    void SetMaxValue(int value) { max_ = value; }

    std::int64_t Value() const;
    void SetValue(std::int64_t value);
    qlonglong AccessibleValue() const { return Value(); }
    void SetAccessibleValue(qlonglong value) { SetValue(value); }
    QString Text() const { return text(); }
    void SetText(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool ReadWhole(std::int64_t &value) const;
    static bool ReadWholeText(QString text, std::int64_t &value);

    int min_ = 0;
    int max_ = 0;
};
