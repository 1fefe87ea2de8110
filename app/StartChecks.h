// Checks made at start-up before anything is shown.
#pragma once

// True when the data folder lies beside the program; otherwise says once which folder was looked
// for (or that the program's own folder cannot be found) and returns false.
bool DataFolderFound();
