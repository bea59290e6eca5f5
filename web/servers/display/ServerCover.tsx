import { useState } from 'react';
import { IMAGE_URLS } from '../../assets/images';
import type { Server } from '../../data/stores/useServersStore';
import { joinClasses } from '../../ui/buttons/Button';
import { serverCoverUrl } from '../serverRecords';
import './serverDisplay.css';

/** The cover picture; the default pattern when there is none or it failed to load (a new address is tried again). */
export function ServerCover({ server, patternWidth, className }: { server: Server; patternWidth?: number; className?: string }) {
  const address = serverCoverUrl(server.id, server.cover);
  const [failed, setFailed] = useState<string | null>(null);
  if (address && failed !== address) {
    return (
      <div className={joinClasses('ServerCover', className)}>
        <img src={address} alt="" loading="lazy" onError={() => setFailed(address)} />
      </div>
    );
  }
  return (
    <div
      className={joinClasses('ServerCover', className)}
      style={{ backgroundImage: `url("${IMAGE_URLS.serverCover}")`, backgroundSize: patternWidth ? `${patternWidth}px auto` : 'cover' }}
    />
  );
}
