#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Locale.h"
#include "platform/Text.h"

#include "core/Errors.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMessageBox>

TApplication *Application = nullptr;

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
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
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
    if (watched == qApp && event->type() == QEvent::LocaleChange)
        RefreshLocale();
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

void TApplication::ShowException(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, title_, ToQString(ErrorBoxText(error.what())),
                    QMessageBox::Ok);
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
