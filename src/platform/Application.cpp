#include "platform/Application.h"

#include "platform/Accessible.h"

#include "platform/Form.h"
#include "platform/Locale.h"
#include "store/Text.h"

#include "core/Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QShortcut>
#include <QToolTip>

TApplication *Application = nullptr;

namespace {

// The font the windows are designed in.
const QString DesignFont = QStringLiteral("MS Sans Serif");

QFont &DesktopFontInForce()
{
    static QFont font;
    return font;
}

} // namespace

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    qDeleteAll(forms_);
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize(const QIcon &icon)
{
    QApplication::setWindowIcon(icon);
    // The main window ends the program by itself; hidden forms must not keep it alive or end it
    // early.
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's regional settings are read again when the desktop announces a change, once.
    qApp->installEventFilter(this);
    // The windows are laid out for the metrics of MS Sans Serif; Liberation Sans (Arial's metrics)
    // comes closest of the fonts a Linux desktop has, DejaVu Sans runs wider and clips captions.
    const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                  QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(DesignFont, substitutes);
    // Qt looks a family it does not have up in the desktop's whole list of fallback fonts (with
    // fontconfig, a sort of every font installed) before it tries the substitutes, once for each
    // size and weight. The substitute it would take is found here once, and the windows' fonts
    // name it (see ShowInDesignFamily).
    designFamily_.clear();
    for (const QString &family : substitutes) {
        if (QFontDatabase::hasFamily(family)) {
            designFamily_ = family;
            break;
        }
    }
    DesktopFontInForce() = QApplication::font();
    UseDesignFont();
    ExposeDropDowns();
}

void TApplication::UseDesignFont()
{
    // Line edits lay their text out in the application's font before their form's font is set:
    // the family shown costs nothing more; error boxes, tooltips, menus and the calendar keep the
    // desktop's font.
    if (designFamily_.isEmpty())
        return;
    QFont design = DesktopFont();
    design.setFamilies({designFamily_});
    design.setPointSize(8);
    settingFont_ = true;
    QApplication::setFont(design); // first: it clears the fonts of single classes
    QApplication::setFont(DesktopFont(), "QMenu");
    QToolTip::setFont(DesktopFont());
    settingFont_ = false;
}

void TApplication::DesktopFontChanged(const QFont &font)
{
    DesktopFontInForce() = font;
    UseDesignFont();
    for (TForm *form : std::as_const(forms_))
        form->SetScale(DesktopScale(font));
}

qreal DesktopScale(const QFont &desktopFont)
{
    // 10 pt is 40/3 pixels at the 96 dpi Qt lays windows out at.
    const qreal points =
        desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF() : desktopFont.pixelSize() * 0.75;
    return std::max<qreal>(1, points / 10);
}

const QFont &DesktopFont()
{
    return DesktopFontInForce();
}

bool TApplication::ShowInDesignFamily(QWidget *widget) const
{
    // A widget given a font in the design family gets the same font in the family it is shown in,
    // before it measures anything; one that only inherits it now will get its parent's in a
    // moment. Either way this change is not the widget's to act on.
    if (designFamily_.isEmpty() || widget->font().families().value(0) != DesignFont)
        return false;
    if (widget->testAttribute(Qt::WA_SetFont)) {
        QFont font = widget->font();
        font.setFamilies({designFamily_});
        widget->setFont(font);
    }
    return true;
}

void TApplication::SetTitle(const QString &title)
{
    if (title == title_)
        return;
    title_ = title;
    if (mainForm_)
        UpdateWindowTitle(mainForm_);
}

void TApplication::UpdateWindowTitle(TForm *form) const
{
    const QString title = WindowTitleFor(form);
    if (form->windowTitle() != title)
        form->setWindowTitle(title);
}

QString TApplication::WindowTitleFor(const TForm *form) const
{
    const QString &caption = form->Caption();
    if (form != mainForm_)
        return caption;
    if (caption.isEmpty() || caption == title_)
        return title_;
    return title_ + QStringLiteral(" \u2014 ") + caption;
}

void TApplication::Adopt(TForm *form)
{
    forms_.append(form);
    form->SetScale(DesktopScale(DesktopFont()));
    if (!mainForm_) {
        mainForm_ = form;
        connect(form, &TForm::Closed, this, [] { QApplication::quit(); });
    }
    connect(form, &TForm::CaptionChanged, this, [this, form] { UpdateWindowTitle(form); });
    connect(form, &TForm::ModalStarted, this, [this, form] {
        // A modal window belongs to the main window: one taskbar entry, kept above it.
        if (form != mainForm_)
            form->SetOwner(mainForm_);
        BeginModal();
    });
    connect(form, &TForm::ModalEnded, this, &TApplication::EndModal);
    UpdateWindowTitle(form);
    Guard([form] { Q_EMIT form->Create(); });
}

void TApplication::BeginModal()
{
    if (++modalDepth_ == 1 && mainForm_ && mainForm_->FormStyle() == fsStayOnTop)
        mainForm_->SetTopmost(false);
}

void TApplication::EndModal()
{
    if (--modalDepth_ == 0 && mainForm_ && mainForm_->FormStyle() == fsStayOnTop)
        mainForm_->SetTopmost(true);
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange && watched->isWidgetType() &&
        ShowInDesignFamily(static_cast<QWidget *>(watched)))
        return true;
    if (watched == qApp && event->type() == QEvent::LocaleChange)
        RefreshLocale();
    // A desktop that changes its font tells each window its theme changed (the application's font
    // is the program's own, so Qt does not change it); one that sets the application's font
    // itself replaces the windows' design family, which is put back.
    if (event->type() == QEvent::ThemeChange && watched->isWindowType()) {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (desktop != DesktopFont())
            DesktopFontChanged(desktop);
    }
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange && !settingFont_ &&
        !designFamily_.isEmpty() && QApplication::font().families().value(0) != designFamily_)
        DesktopFontChanged(QApplication::font());
    return QObject::eventFilter(watched, event);
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::Guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowException(error);
    }
}

QString ErrorMessage(const std::exception &error)
{
    const auto *own = dynamic_cast<const EProgramError *>(&error);
    if (!own)
        return ToQString(ErrorBoxText(error.what()));
    // The program's messages, for translation tools to find (the core writes them in English).
    static const char *const known[] = {
        QT_TRANSLATE_NOOP("Errors", "'%s' is not a valid floating point value"),
        QT_TRANSLATE_NOOP("Errors", "Failed to get data for '%s'"),
        QT_TRANSLATE_NOOP("Errors", "Invalid data type for '%s'"),
        QT_TRANSLATE_NOOP("Errors", "Failed to create key %s"),
        QT_TRANSLATE_NOOP("Errors", "Failed to set data for '%s'"),
        QT_TRANSLATE_NOOP("Errors", "Failed to write '%s'"),
        QT_TRANSLATE_NOOP("Errors", "Failed to remove '%s'"),
        QT_TRANSLATE_NOOP("Errors", "Failed to start '%s'"),
    };
    Q_UNUSED(known);
    QString message = QCoreApplication::translate("Errors", own->Pattern().c_str());
    const qsizetype at = message.indexOf(QLatin1String("%s"));
    if (at >= 0)
        message.replace(at, 2, ToQString(own->Argument()));
    // The full stop the box adds, as the language writes it.
    QString text = ToQString(ErrorBoxText(message.toStdString()));
    if (text.size() > message.size())
        text =
            message + QCoreApplication::translate("Errors", ".", "the full stop after a message");
    if (const auto *store = dynamic_cast<const ERegistryException *>(&error)) {
        const QString cause = CauseText(store->Cause(), store->Error());
        if (!cause.isEmpty())
            text += u'\n' + cause;
    }
    return text;
}

QString CauseText(StoreCause cause, int error)
{
    switch (cause) {
    case StoreCause::Unknown:
        return {};
    case StoreCause::ForeignLink:
        return QCoreApplication::translate("Errors",
                                           "The file is a link that another user could change.");
    case StoreCause::DiskFull:
        return QCoreApplication::translate("Errors", "The disk is full.");
    case StoreCause::ReadOnly:
        return QCoreApplication::translate("Errors", "The folder is read-only.");
    case StoreCause::ReadOnlyFile:
        return QCoreApplication::translate("Errors", "The file is read-only.");
    case StoreCause::NotRegular:
        return QCoreApplication::translate("Errors", "It is not a regular file.");
    case StoreCause::TooLarge:
        return QCoreApplication::translate("Errors", "The file is larger than 1 MiB.");
    case StoreCause::Changed:
        return QCoreApplication::translate(
            "Errors", "The folder changed while it was being saved; try again.");
    case StoreCause::SystemError:
        break;
    }
    // The system's own words (in the person's language where the C library has them).
    char buffer[256];
    const QString said = QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
    return said + QCoreApplication::translate("Errors", ".", "the full stop after a message");
}

void TApplication::ShowException(const std::exception &error)
{
    const QString message = ErrorMessage(error);
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok);
    // Ctrl+C copies the message, to paste into a report (Qt's box does so on Windows only).
    auto *copy = new QShortcut(QKeySequence::Copy, &box);
    connect(copy, &QShortcut::activated, &box,
            [message] { QGuiApplication::clipboard()->setText(message); });
    box.setFont(DesktopFont());
    // A screen reader names the box after the program (its caption, the taskbar's count, would be
    // read as a figure that stands still) and reads the message once, from the box's text.
    box.setAccessibleName(QStringLiteral("Tallimar"));
    box.setWindowModality(Qt::ApplicationModal);
    BeginModal();
    box.exec();
    EndModal();
}

const char *PreferredPlatform(const QByteArray &chosen, const QByteArray &display,
                              const QByteArray &waylandDisplay)
{
    if (!chosen.isEmpty())
        return nullptr;
    if (!display.isEmpty())
        return "xcb;wayland";
    if (!waylandDisplay.isEmpty())
        return "wayland;xcb";
    return nullptr;
}
