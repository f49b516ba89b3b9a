// SPDX-License-Identifier: MIT
#include "form3.h"

namespace vornel {

Form3::Form3(QWidget *parent)
    : QMainWindow(parent)
{ }

std::optional<double> Form3::fi(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

} // namespace vornel
