#pragma once

// Everything that a description of pictures needs.

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Kit/Chance.hpp"
#include "Baker/Kit/Image.hpp"
#include "Baker/Kit/Lettering.hpp"
#include "Baker/Kit/Lights.hpp"
#include "Baker/Kit/Motifs.hpp"
#include "Baker/Kit/Once.hpp"
#include "Baker/Kit/Palette.hpp"
#include "Baker/Kit/Plates.hpp"
