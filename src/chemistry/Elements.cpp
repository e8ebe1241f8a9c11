/*
 * Decides whether a text is a real element symbol by searching a fixed table of all 118 symbols.
 */
#include "Elements.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace chemistry {

namespace {
// The 118 elements, by atomic number.
constexpr std::array<std::string_view, 118> symbols{
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};
} // namespace

// The text is converted to Latin-1 and compared whole against each entry. A symbol is found only
// if it matches one exactly, case included, so "CL" and "Ha" fail.
bool isElementSymbol(const QString& symbol) {
    const QByteArray latin = symbol.toLatin1();
    if (latin.size() != symbol.size())
        return false;
    return std::find(symbols.begin(), symbols.end(),
                     std::string_view(latin.constData(), static_cast<std::size_t>(latin.size()))) !=
           symbols.end();
}

} // namespace chemistry
