// The cube root with which the geometric mean combines three suitabilities.
#pragma once

namespace vardune::habitat {

// std::pow(x, 1.0f / 3), faster, and within one unit in the last place of it (mostly equal).
float CubeRoot(float x);

}  // namespace vardune::habitat
