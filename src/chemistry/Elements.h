#pragma once

#include <QString>

namespace chemistry {

// Whether the text is the symbol of an element of the periodic table, as
// written ("Cl", not "CL" or "Ha").
bool isElementSymbol(const QString& symbol);

} // namespace chemistry
