/*
 * Plays the light patterns on the wheel's rim as chains of one-shot timers, each step scheduling
 * the next. At rest, alternate() flickers odd and even lights and then hands over to sweep(),
 * which returns to it; during a spin three chases run at once. They all write to the same bitset,
 * so AnimateWheel() stops every timer before it starts a pattern.
 */
#include "rewards/wheel/lightshow.h"

#include <QRandomGenerator>

namespace Gyrovane {

int LightShow::angleOf(int light)
{
    constexpr int gap = 7;
    constexpr int anglePerLight = 360 / (lightCount + gap);
    constexpr int middleOfGap = (gap + gap / 2) * anglePerLight;
    // Lights stand 10 degrees apart. Light 0 is at 80, light 6 at 140 and light 7 at 220, which
    // leaves the gap centred on 180.
    return 180 - middleOfGap + anglePerLight * (light < gap ? light : light + gap);
}

void LightShow::AnimateWheel(bool playAnim)
{
    for (auto& routine : routines_)
        routine.stop();
    set(0, lightCount, false);
    if (playAnim) {
        alternate(false);
        return;
    }
    for (size_t i = 0; i < routines_.size(); ++i)
        chase(routines_[i], 10 * int(i));
}

void LightShow::alternate(bool evenLit)
{
    routines_[0].once(200ms, [this, evenLit] {
        for (size_t light = 0; light < lit_.size(); ++light)
            lit_[light] = (light % 2 == 0) == evenLit;
        onChange_();
        // The limit is drawn anew at each flip: counting from 0, the first nine always continue
        // and the twenty-ninth never does.
        if (++count < QRandomGenerator::global()->bounded(10, 30))
            alternate(!evenLit);
        else
            sweep(0);
    });
}

void LightShow::sweep(int index)
{
    if (index >= lightCount) {
        count = 0;
        alternate(false);
        return;
    }
    set(index, 1, true);
    routines_[0].once(50ms, [this, index] {
        set(index, 1, false);
        sweep(index + 1);
    });
}

void LightShow::chase(platform::Timer& routine, int index)
{
    routine.once(50ms, [this, &routine, index] {
        // A pair needs index + 1 to stay below 29, so 28 starts again at 0; set() does not check
        // its range.
        if (index >= lightCount - 1) {
            chase(routine, 0);
            return;
        }
        set(index, 2, true);
        routine.once(100ms, [this, &routine, index] {
            set(index, 2, false);
            chase(routine, index + 2);
        });
    });
}

void LightShow::set(int first, int lights, bool lit)
{
    for (int light = first; light < first + lights; ++light)
        lit_[size_t(light)] = lit;
    onChange_();
}

} // namespace Gyrovane
