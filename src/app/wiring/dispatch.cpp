#include "app/wiring/wiring.h"
#include "dispatch/updatedispatcher.h"

void wireDispatch()
{
    answer(&Entries::gameSceneStarted, [] { processState<updateDispatcher>().start(); });
    answer(&Entries::startUpdate, [] { processState<updateDispatcher>().startUpdate(); });
}
