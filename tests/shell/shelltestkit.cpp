// SPDX-License-Identifier: MIT
#include "shelltestkit.h"

#include "shell/form1.h"
#include "shell/formtext.h"
#include "shell/frmabout.h"
#include "windows/form2.h"
#include "windows/form3.h"

namespace vornel::test {

namespace {

template<class Window>
QWidget *make()
{
    return new Window;
}

template<TableSelector table>
QWidget *form3For()
{
    auto *form = new Form3;
    form->setTable(table);
    return form;
}

} // namespace

std::span<const NamedWindow> everyWindow()
{
    static const NamedWindow windows[] = {
        {"Form1", make<Form1>},
        {"Form2", make<Form2>},
        {"Form3, table 74", form3For<TableSelector::Table74>},
        {"Form3, table 75", form3For<TableSelector::Table75>},
        {"FormText", make<FormText>},
        {"frmAbout", make<frmAbout>},
    };
    return windows;
}

} // namespace vornel::test
