import Dunvarel.Startup

StartScene {
}
