#include "femview/fav_window.h"

FavWindow::FavWindow() : DesignForm("fav", "fav", 11592, 7932) { FinishDesign(); }
