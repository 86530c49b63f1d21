// TallimarUnit2: the Configure dialog with its About panel, TForm2 (Form2).
#pragma once

#include "platform/Form.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm2;
}
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClickLabel;
class TDateEdit;
class TRxSpinEdit;

// The Configure dialog: the target's date and time and the countdown's title, applied by "OK".
class TForm2 : public TForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    QPushButton *btnCloseCFG;
    TDateEdit *DateEdit1;
    TRxSpinEdit *spHour, *spMin, *spSec;
    QLabel *Label1;
    QLineEdit *Edit1;
    QGroupBox *GroupBox1, *GroupBox2;
    QLabel *Label3;
    TClickLabel *Label4, *Label5, *Label6;
    QLabel *Label2, *Label7, *Label8;

    // The About panel's three links.
    static constexpr const char *HomePage = "http://www.example.org/tallimar";
    static constexpr const char *MailAddress = "mailto:tallimar@example.com";
    static constexpr const char *SecondPage = "http://example.com/";

public Q_SLOTS:
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void FormActivate();
    void btnCloseCFGClick();

public:
    // The stored target or title changed while the dialog is open (another copy, another
    // program): each field still showing what it showed when the dialog opened takes the stored
    // value; a field the person changed keeps what they typed, so OK overwrites nothing of the
    // other's with a value the person never typed.
    void TakeStored();

private:
    // What the fields show: the date box's text, the time's three figures, the title.
    struct Shown
    {
        QString date;
        std::int64_t hour = 0, minute = 0, second = 0;
        QString title;
    };
    Shown Showing() const;

    std::unique_ptr<Ui::TForm2> ui_;
    bool shownBefore_ = false;
    Shown opened_; // what the fields showed at opening, or took from the store since
};

extern TForm2 *Form2;
