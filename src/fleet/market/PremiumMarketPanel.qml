import Dunvarel.Fleet

// A layout of its own, so that it opens over another market rather than in its place.
MarketPanel {
    objectName: "premiumMarket"
    type: TruckMarket.BuyTrucksDirectly
}
