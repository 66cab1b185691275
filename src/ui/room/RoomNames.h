#pragma once

// QML's type files know a C++ type by its name as a property spells it, and these as "ui::room::…".
// Inside a room's own `ui` namespace that spelling would name the room's namespace, so each reaches
// the shared one under it.
namespace ui::room {
}

namespace account::ui {
namespace room = ::ui::room;
}
namespace djmax::ui {
namespace room = ::ui::room;
}
namespace osu::ui {
namespace room = ::ui::room;
}
