#include "TallimarUnit2.h"

#include "ui_TallimarUnit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    SetCaption(windowTitle());
    move(261, 198);
    Loaded();
}

TForm2::~TForm2() = default;
