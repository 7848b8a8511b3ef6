#pragma once

#include "playthrough/chapter.h"

namespace Brackwood {

// The day, in order. Each chapter ends where the next begins.

Chapter Intro();
Chapter Arrival();
Chapter Breakfast();
Chapter Berthold();
Chapter Afternoon();
Chapter Evening();
Chapter Night();
/// Every chapter in one sitting, from the boot scene.
Chapter WholeDay();

}  // namespace Brackwood
