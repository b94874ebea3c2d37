#pragma once

#include <qel/krn/body.h>
#include <qel/krn/brep.h>
