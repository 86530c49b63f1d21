#include "platform/DateEdit.h"

#include "platform/CalendarIcon.h"
#include "platform/Clock.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int ButtonWidth = 20;

CivilDate Today()
{
    CivilDate today{};
    DatePart(Now(), today);
    return today;
}

} // namespace

TPopupCalendar::TPopupCalendar(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *header = new QHBoxLayout;
    auto button = [this, header](const QString &text, const QString &tip, int months) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(tip);
        connect(b, &QToolButton::clicked, this, [this, months] { Turn(months); });
        header->addWidget(b);
        return b;
    };
    button(QStringLiteral("\u00ab"), QStringLiteral("Previous year"), -12);
    button(QStringLiteral("\u2039"), QStringLiteral("Previous month"), -1);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    header->addWidget(title_, 1);
    button(QStringLiteral("\u203a"), QStringLiteral("Next month"), 1);
    button(QStringLiteral("\u00bb"), QStringLiteral("Next year"), 12);
    layout->addLayout(header);

    calendar_ = new QCalendarWidget(this);
    calendar_->setNavigationBarVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setLocale(QLocale());
    calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::activated, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &TPopupCalendar::UpdateTitle);
    setFocusProxy(calendar_);
}

void TPopupCalendar::SetDate(const QDate &date)
{
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(), date.month());
    UpdateTitle();
}

QString TPopupCalendar::Title() const
{
    return title_->text();
}

void TPopupCalendar::UpdateTitle()
{
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
    title_->setText(QLocale().toString(first, QStringLiteral("MMMM, yyyy")));
}

void TPopupCalendar::Turn(int months)
{
    const QDate shown(calendar_->yearShown(), calendar_->monthShown(), 1);
    const QDate turned = shown.addMonths(months);
    if (!turned.isValid() || turned.year() < 1 || turned.year() > 9999)
        return;
    QDate selected = calendar_->selectedDate();
    const int day = std::min(selected.isValid() ? selected.day() : 1, turned.daysInMonth());
    calendar_->setSelectedDate(QDate(turned.year(), turned.month(), day));
    calendar_->setCurrentPage(turned.year(), turned.month());
}

void TPopupCalendar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent), shortDateFormat_(QLocale().dateFormat(QLocale::ShortFormat).toStdString()),
      format_(DateBoxFormatFrom(shortDateFormat_)),
      endsWithSeparator_(!shortDateFormat_.empty() &&
                         IsDateSeparator(format_, char32_t(shortDateFormat_.back())))
{
    QString mask;
    for (const char c : FieldWidths(format_)) {
        if (c == '9') {
            mask += QLatin1Char('0');
        } else {
            mask += QLatin1Char('\\'); // the separator is literal, whatever it is
            mask += QLatin1Char(c);
        }
    }
    setInputMask(mask + QStringLiteral("; "));

    button_ = new QToolButton(this);
    button_->setIcon(CalendarIcon());
    button_->setIconSize(QSize(16, 14));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setObjectName(QStringLiteral("CalendarButton"));
    setTextMargins(0, 0, ButtonWidth, 0);
    PlaceButton();
    connect(button_, &QToolButton::clicked, this, &TDateEdit::DropDown);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!toolTip().isEmpty()) {
            setToolTip({});
            setAccessibleDescription({});
            QToolTip::hideText();
        }
    });
}

void TDateEdit::MarkInvalid(const QString &why)
{
    setToolTip(why);
    setAccessibleDescription(why);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
}

std::int32_t TDateEdit::Date() const
{
    return ReadBoxDate(format_, displayText().toStdString(), Today().year);
}

bool TDateEdit::IsBlank() const
{
    const QString shown = displayText();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void TDateEdit::ShowDate(const QDate &date)
{
    // In the digits 0 to 9, which the box's fields take and read back, whatever digits the locale
    // itself writes dates in (Arabic, Bengali, Burmese, ...).
    setText(QString::fromStdString(
        FittedBoxText(format_, shortDateFormat_, {date.year(), date.month(), date.day()})));
}

void TDateEdit::SetDate(const QDate &date)
{
    setText(QString::fromStdString(BoxText(format_, {date.year(), date.month(), date.day()})));
}

void TDateEdit::DropDown()
{
    if (!popup_) {
        popup_ = new TPopupCalendar(this);
        connect(popup_, &TPopupCalendar::Chosen, this, [this](const QDate &date) {
            SetDate(date);
            popup_->close();
        });
    }
    const std::int32_t serial = Date();
    const CivilDate shown = serial != 0 ? SerialToDate(serial) : Today();
    popup_->SetDate(QDate(shown.year, shown.month, shown.day));
    popup_->adjustSize();

    // Under the box, or above it when there is no room below on its screen.
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (place.y() + popup_->height() > screen.bottom())
        place = mapToGlobal(QPoint(0, -popup_->height()));
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() - popup_->width())));
    popup_->move(place);
    popup_->show();
    popup_->setFocus();
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool typedIntoField = enteredField_;
    enteredField_ = false;
    if (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        DropDown();
        return;
    }
    if (key == Qt::Key_Escape) {
        setText(textOnFocus_);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return;

    const QString typed = event->text();
    const bool plain =
        typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString shown = displayText();
    // The blank after a separator, in formats that write one ("2030. 12. 24."), is passed over.
    if (plain && typed.at(0) == QLatin1Char(' ') && at > 0 && at <= shown.size() &&
        (typedIntoField || shown.at(at - 1) == QLatin1Char(format_.separator))) {
        event->accept();
        enteredField_ = typedIntoField;
        return;
    }
    if (plain && IsDateSeparator(format_, typed.at(0).unicode())) {
        event->accept();
        // Right after a field filled up, typing went on in the next one already; past the last
        // field, the separator that closes a format such as "yy. M. d." is taken as written.
        if (typedIntoField || (endsWithSeparator_ && at >= shown.size() && !hasSelectedText()))
            return;
        const std::optional<BoxTyping> ended =
            EndField(format_, shortDateFormat_, shown.toStdString(), std::size_t(at));
        if (!ended) {
            Beep();
            return;
        }
        setText(QString::fromStdString(ended->text));
        setCursorPosition(int(ended->cursor));
        return;
    }

    // Digits of every script are taken as the digits 0 to 9.
    const std::unique_ptr<QKeyEvent> ascii = AsAsciiDigit(event);
    QKeyEvent *digitKey = ascii ? ascii.get() : event;
    if (RefuseTyped(digitKey,
                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return;
    // A digit past the last field would be dropped without a word: it is refused.
    if (!digitKey->text().isEmpty() && !hasSelectedText() && at >= shown.size()) {
        event->accept();
        Beep();
        return;
    }
    const int before = cursorPosition();
    QLineEdit::keyPressEvent(digitKey);
    event->setAccepted(digitKey->isAccepted());
    // A digit that filled its field moves on past the separator.
    enteredField_ = !digitKey->text().isEmpty() && cursorPosition() > before + 1;
}

void TDateEdit::mousePressEvent(QMouseEvent *event)
{
    enteredField_ = false;
    QLineEdit::mousePressEvent(event);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    enteredField_ = false;
    // Coming back from the calendar is not a new visit: Esc still undoes the earlier typing.
    if (event->reason() != Qt::PopupFocusReason)
        textOnFocus_ = displayText();
    QLineEdit::focusInEvent(event);
}

void TDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TDateEdit::PlaceButton()
{
    button_->setGeometry(width() - ButtonWidth - 1, 1, ButtonWidth, height() - 2);
}
