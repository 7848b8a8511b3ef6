#pragma once

/// The "AutoSave" folders that the older menus expect in the save folder, one for each scene after the boot scene.
/// No link is followed. What cannot be deleted is logged as an error.
namespace Brackwood::AutoSaveFolders {

void Delete();
/// Leaves the folders, and any folders within them.
void DeleteFiles();

}  // namespace Brackwood::AutoSaveFolders
