// SPDX-License-Identifier: MIT
#include "shelltestkit.h"

#include "shell/form1.h"
#include "shell/formtext.h"
#include "shell/frmabout.h"

namespace vornel::test {

namespace {

// Lists the program's windows with a factory for each, this template supplying one for the classes
// that are simply default-constructed.
template<class Window>
QWidget *make()
{
    return new Window;
}

} // namespace

std::span<const NamedWindow> everyWindow()
{
    // Static because the span only refers to the array, which has to outlive the call.
    static const NamedWindow windows[] = {
        {"Form1", make<Form1>},
        {"Form2", newForm2},
        {"Form3, table 74", newForm3<Table::Table74>},
        {"Form3, table 75", newForm3<Table::Table75>},
        {"Form4", newForm4},
        {"FormText", make<FormText>},
        {"frmAbout", make<frmAbout>},
    };
    return windows;
}

} // namespace vornel::test
