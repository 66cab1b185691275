#pragma once

namespace osu::engine {

/// What the analysis tool is doing; every stage but Idle is busy.
enum class ToolStage { Idle, Downloading, Reading, Analysing };

} // namespace osu::engine
