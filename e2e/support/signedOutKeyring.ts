// Every test file starts signed out: the files share the desktop session's keyring, and a file
// that ends signed in would otherwise hand its session to the next one.
import { spawnSync } from 'node:child_process';

spawnSync('secret-tool', ['clear', 'service', 'chat.vorn.app', 'account', 'kratos_session'], { stdio: 'ignore' });
