#include "astro/angles.h"
