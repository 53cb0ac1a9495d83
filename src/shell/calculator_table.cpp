/*
 * Linear lookups in a calculator table by menu item or window name; the first match wins, and the
 * pointer returned is good only while the table keeps that row.
 */
#include "shell/calculator_table.h"

namespace kc::shell {

const CalculatorRow* rowOfMenuItem(const CalculatorTable& table, const QString& menuItem)
{
    for (const CalculatorRow& row : table)
        if (!row.isSubmenu() && row.menuItem == menuItem)
            return &row;
    return nullptr;
}

const CalculatorRow* rowOfWindow(const CalculatorTable& table, const QString& windowName)
{
    // An empty name finds nothing, since rows without a window name count as submenus.
    for (const CalculatorRow& row : table)
        if (!row.isSubmenu() && row.windowName == windowName)
            return &row;
    return nullptr;
}

}  // namespace kc::shell
