#pragma once

#include "ui/design/harness/WidgetScene.h"

namespace djmax::ui::testing {

using namespace design::testing;

/// A widget scene whose QML also imports Scorvane.Djmax.Widgets, loaded or failing the test.
inline bool loadDjmaxWidget(
    OffscreenScene& scene, const QByteArray& body, const SceneTheme& theme, QSize size = { 360, 400 })
{
    return loadWidget(scene, QByteArray("import Scorvane.Djmax.Widgets\n") + body, theme, size);
}

} // namespace djmax::ui::testing
