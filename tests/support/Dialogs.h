#pragma once

#include "support/Harness.h"

namespace test {

/// Applies the dialog of that name. Dialogs grow into place and fade away, and are in the way of clicks until then.
inline void confirm(Harness &harness, const QString &dialog)
{
    ASSERT_TRUE(waitFor([&] { return harness.item(dialog).opacity() == 1 && harness.item(dialog).scale() == 1; }));
    harness.click(dialog + "/dialogApply");
    ASSERT_TRUE(waitFor([&] { return !harness.isShown(dialog); }));
    settle();
}

} // namespace test
