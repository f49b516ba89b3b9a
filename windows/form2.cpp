// SPDX-License-Identifier: MIT
#include "form2.h"

namespace vornel {

Form2::Form2(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Таблица 72"));
}

std::optional<double> Form2::fi(int, const QString &, const QString &)
{
    return std::nullopt;
}

} // namespace vornel
