#pragma once
// Start-up of the map model's modules, before the main window exists: the stored classes
// register for streaming and the message hooks are installed.

void AlustaMalli();
