#pragma once

#include "Platform/Audio/Audio.hpp"
#include "Services/ParticleSystem/ParticleEffect.hpp"

namespace quenzy {

/// One salvo of rockets per start, each of which bursts into coloured stars.
class FireWork final : public ParticleEffect {
public:
    FireWork(ParticleKit& kit, const GameCoreFiles& files);

    void start(Vec2 position, Millis duration) override;
    void stop() override;

private:
    void fire(int rockets);
    void burst(Vec2 position);
    void recolour(const std::string& typeName);

    std::string soundFile_;
    std::shared_ptr<const Sound> sound_;
    std::size_t nextBurst_ = 0;
    Scope scope_;
};

}  // namespace quenzy
