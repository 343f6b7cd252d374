#pragma once
// Whether a component stands where the user can reach it: it and every
// container around it visible, and every page around it its page control's
// page in view. Shared by the tests that walk the windows as a user does.
#include "forms/controls.h"
#include "forms/form.h"

inline bool naPaginaMostrada(const forms::Component& c)
{
    for (const forms::Component* x = &c; x; x = x->parent()) {
        if (!x->visible()) return false;
        if (x->kind() == forms::Kind::TabSheet) {
            const auto* t = static_cast<const forms::TabSheet*>(x);
            if (t->pageControl().activePage() != t) return false;
        }
    }
    return true;
}
