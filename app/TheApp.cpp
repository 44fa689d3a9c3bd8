// The one application object of the program.

#include "app/TolvaneApp.h"

CTolvaneApp theApp;
