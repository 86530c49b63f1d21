#pragma once

#include "Form.h"

#include <memory>

namespace Ui {
class TForm2;
}

// The Configure dialog.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui_;
};

extern TForm2 *Form2;
