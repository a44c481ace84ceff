#pragma once

// Registers the factory of every window kind with the window registry.
void RegisterWindows();
