#pragma once

// Everything that the description of a title's pictures needs.

#include "Baker/Kit.hpp"
#include "Baker/Title/Cabinet.hpp"
#include "Baker/Title/Paytable.hpp"
#include "Baker/Title/RulesPage.hpp"
#include "Baker/Title/Title.hpp"
