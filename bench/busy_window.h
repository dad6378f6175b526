#pragma once
// The busy board of the benchmarks in the real window: the soup and the rule that never settles,
// set through the window's own controls, as a user would.

#include "platform/check_box.h"
#include "platform/track_bar.h"
#include "tests/support/boards.h"
#include "ui/form1.h"

#include <QCoreApplication>

namespace quorvel::bench {

// About a fifth of the cells live and two fifths change at every step, for ever.
inline void ShowBusyBoard(TForm1& form) {
    const TRuleSet& rules = testing::BusyRules;
    form.Board = testing::RandomSoup(0.5);
    form.TrackBar2->SetPosition(rules.BirthNeighbours);
    form.TrackBar3->SetPosition(rules.DeadAbove);
    form.TrackBar4->SetPosition(rules.DeadBelow);
    const auto boxes = form.MaskBoxes();
    for (int p = 0; p < NeighbourCount; ++p) boxes[p]->SetChecked(rules.NeighbourMask[p]);
    form.Button4Click();
    QCoreApplication::processEvents();
}

} // namespace quorvel::bench
