"""Local dev server for the game client: game server (TCP), account and update servers (HTTP)."""
