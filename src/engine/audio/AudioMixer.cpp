/*
 * Turns a tree of decibel volumes into linear gains and lets named parameters change those volumes
 * while the game runs. Each group keeps its parent alive through a shared pointer, and its gain is
 * worked out afresh up that chain on each request, so a change to a parent reaches the groups
 * below it without any notification. A parameter is just a name bound to a group: setting or
 * clearing it changes the group's volume and then reports the result to AudioRecorder.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioRecorder.h"

namespace engine {

float DecibelsToGain(float db) {
    // Written as a negated comparison so that NaN also lands on silence. Otherwise 0 dB gives 1,
    // -20 dB gives 0.1 and the 20 dB cap gives 10.
    if (!(db > kSilentDecibels))
        return 0;
    return std::pow(10.0f, std::min(db, kMaxDecibels) / 20.0f);
}

// _volumeDb is copied from _authoredDb, which relies on the header declaring _authoredDb first.
// The body reads the members because the arguments have been moved from.
AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent, float volumeDb)
    : _name(std::move(name)),
      _parent(std::move(parent)),
      _authoredDb(std::clamp(volumeDb, kSilentDecibels, kMaxDecibels)),
      _volumeDb(_authoredDb) {
    _path = _parent ? _parent->path() + "/" + _name : _name;
}

void AudioMixerGroup::SetVolume(float db) {
    // std::clamp would let NaN through, so it is dropped here and the old volume stays.
    if (std::isnan(db))
        return;
    _volumeDb = std::clamp(db, kSilentDecibels, kMaxDecibels);
}

float AudioMixerGroup::EffectiveGain() const {
    float g = DecibelsToGain(_volumeDb);
    // Gains multiply up to the root: a group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
    // 0.01, and one silent ancestor makes the result 0.
    for (const AudioMixerGroup* p = _parent.get(); p; p = p->_parent.get())
        g *= DecibelsToGain(p->_volumeDb);
    return g;
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    // master() returns the front of this list, so this group must be added first and stay first.
    _groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr, 0.0f));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      std::shared_ptr<AudioMixerGroup> parent,
                                                      float volumeDb) {
    auto g = std::make_shared<AudioMixerGroup>(name, parent ? std::move(parent) : master(), volumeDb);
    _groups.push_back(g);
    return g;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (auto& g : _groups) {
        const std::string& p = g->path();
        // The strict size test guarantees a character before the tail to compare with '/'. "SFX"
        // therefore matches "Master/SFX" but not "Master/EnvironmentSFX".
        bool tail = p.size() > subPath.size() &&
                    p.compare(p.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                    p[p.size() - subPath.size() - 1] == '/';
        if (g->name() == subPath || p == subPath || tail)
            out.push_back(g);
    }
    return out;
}

bool AudioMixer::Expose(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group) {
    if (!group)
        return false;
    for (auto& [name, g] : _parameters)
        if (name == parameter) {
            // Rebinding in place keeps parameter names unique, so the first match in Exposed is
            // the only one.
            g = std::move(group);
            return true;
        }
    _parameters.emplace_back(parameter, std::move(group));
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Exposed(const std::string& parameter) const {
    for (auto& [name, g] : _parameters)
        if (name == parameter)
            return g;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    auto g = Exposed(parameter);
    if (!g)
        return false;
    g->SetVolume(db);
    // The volume is read back after clamping, so a request for -100 is recorded as -80.
    AudioRecorder::Record({AudioEventKind::Parameter, {}, g->name(), 1, parameter, g->volume()});
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    auto g = Exposed(parameter);
    if (!g)
        return false;
    db = g->volume();
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto g = Exposed(parameter);
    if (!g)
        return false;
    g->ResetVolume();
    AudioRecorder::Record({AudioEventKind::Parameter, {}, g->name(), 1, parameter, g->volume()});
    return true;
}

}  // namespace engine
