// The stretches of the house formulas after house I whose own rules are not
// built yet: their pairs get the plain labels of the common labelling rule.
#include "profession/house_formula_context.h"
#include "profession/house_formulas.h"



void house_pair_labels_viii_to_xii(Session& s) {
    for (int house = 8; house <= 11; ++house) plain_pair_labels(s, house);
}
