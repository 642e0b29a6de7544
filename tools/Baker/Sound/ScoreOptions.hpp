#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// The "name=value" words of a line. Each is taken once, so that a misspelt one is left over and found.
class ScoreOptions {
public:
    explicit ScoreOptions(std::span<const std::string> words);

    std::optional<std::string> takeText(const std::string& name);
    std::optional<double> takeNumber(const std::string& name, double least, double most);
    /// Numbers with commas between. A note name stands for its frequency.
    std::optional<Curve> takeCurve(const std::string& name, double least, double most);

    /// These leave `value` as it is when the option is absent.
    void take(const std::string& name, double& value, double least, double most);
    void take(const std::string& name, int& value, int least, int most);

    void expectNoneLeft() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace quenzy::baker
