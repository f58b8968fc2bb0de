#include "arcplot.h"
