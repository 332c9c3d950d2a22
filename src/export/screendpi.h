// The resolution text documents are laid out at.
#pragma once

namespace zindle {

// The logical dots per inch of the primary screen, which a document without
// a paint device of its own converts point sizes with; 96 without a screen.
int layoutDpi();

} // namespace zindle
