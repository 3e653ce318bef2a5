#pragma once

#include <QSettings>

#include <memory>

namespace vg {

// The program's settings: a small file in the user's own configuration folder, on both systems
// (on Windows the local application data); tests find it in their own folder. Without such a
// folder nothing is kept: a file named from an empty folder would land at the root of the drive.
std::unique_ptr<QSettings> ProgramSettings();

} // namespace vg
